local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('なっ……！');","KWA();","NAM('$OWNER');","NAR('主は身を固くしたまま、動けずにいる。');","KWA();","NAM('$OWNER');","NAR('娘は目を覚ますどころか、主の肩で心地よさ\nそうに寝息を立てた。');","KWA();","EEN('label36');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
