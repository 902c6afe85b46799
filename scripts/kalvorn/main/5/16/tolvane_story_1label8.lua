local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('本当だよ。この数週間、毎晩のように二人で\n支度をしてきたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、夜遅くまで話し込んでたんだ)');","KWA();","EEN('label9');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
