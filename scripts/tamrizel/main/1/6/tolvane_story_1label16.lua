local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":["sound/qk_04_01_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('最初にこの方の言葉を確かめたのは私です。\n見極める役目は譲れません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(預かるって……私は荷物じゃないのに)');","KWA();","STO('0');","EEN('label17');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
