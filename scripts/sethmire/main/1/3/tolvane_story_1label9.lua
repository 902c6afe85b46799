local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('わかったよ。あいつらが外に出ないよう、俺\nが見張っといてやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('約束ですよ。絶対に、誰も外に出さないでく\nださいね。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
