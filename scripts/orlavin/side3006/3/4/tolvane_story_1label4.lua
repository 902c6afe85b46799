local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……うん。とても、よく似合うよ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、聞いてくれるかい。');","KWA();","NAM('オルラヴィン');","MES('僕は、この時代で君に出会えたことを、何よ\nりの幸せだと思っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、私のほうです。');","KWA();","NAM('$OWNER');","NAR('見つめる瞳に、私だけが映っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸が、苦しいくらいにどきどきする)');","KWA();","EEN('label5');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
