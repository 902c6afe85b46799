local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s018_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('うちの馬にも、見せてやりてえな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(楽しそうな横顔)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと見ていたくなる)');","KWA();","NAM('$OWNER');","NAR('そばにいた男の子が、不思議そうに私の顔を\n見上げていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……って、私、何を考えてるの)');","KWA();","NAM('セスマイア');","MES('……なんてな。さ、次はどこだ？');","KWA();","EEN('NULL');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
