local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('待って。玄関まで見送らせてくれないかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('時間がないので、ちょっとだけですよ。');","KWA();","EEN('label12');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
