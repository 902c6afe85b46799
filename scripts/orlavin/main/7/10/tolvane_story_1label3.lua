local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg","chara/qk_02ac_lg_m.png","chara/qk_02_f4a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('先を行くセスマイアさんが、一度だけこちら\nを振り返って手を上げた。');","KWA();","EEN('label4');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
