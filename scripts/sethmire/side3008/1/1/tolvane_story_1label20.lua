local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう。書き初めってのは、年の初めに描くも\nんだろ。なら、いちばん描きたいもんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('書き初めは、字を書くものなんですよ……。');","KWA();","NAM('$OWNER');","NAR('そう言いながらも、私はもう一度、半紙の絵\nをまじまじと見つめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、全然似てないです！\u3000目がこんなに\n大きくないですし、口も開いてません。');","KWA();","EEN('label21');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
