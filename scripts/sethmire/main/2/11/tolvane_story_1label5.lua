local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f7_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('編集長はくるりと背を向けると、ヒールの音\nも高らかに廊下へ出ていった。');","KWA();","EEN('label6');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
