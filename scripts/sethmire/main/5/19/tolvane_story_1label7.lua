local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('今夜、タムリゼルに刀を向けかけて、わかっ\nちまった。');","KWA();","NAM('$OWNER');","NAR('低い声が、夜の闇に溶けていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかったって……何を、ですか？');","KWA();","NAM('$OWNER');","NAR('その肩が、かすかに震えていた。');","KWA();","NAM('セスマイア');","MES('俺はきっと、いつか本当に、蓮司を斬れって\n言う。そういう男なんだ。');","KWA();","EEN('label8');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
