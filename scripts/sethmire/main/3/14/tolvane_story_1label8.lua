local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('待ちなよ、$FIRSTNAMEちゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？');","KWA();","NAM('$OWNER');","NAR('手首を、そっとつかまれた。');","KWA();","NAM('セスマイア');","MES('何かあっただろ。帰ってきたときから、ずっ\nと顔が曇ってる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなこと……ないですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日は少し、仕事で疲れただけです。');","KWA();","EEN('label9');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
