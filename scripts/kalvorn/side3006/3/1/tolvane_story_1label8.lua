local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさんの手、あったかいです\nね。');","KWA();","NAM('カルヴォルン');","MES('家来の手だ。今日ぐらいは、好きに使え。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家来の手、なんて言いながら、ぎゅっと握\nり返してくるんだもん)');","KWA();","NAM('$OWNER');","NAR('茜色の空の下、私たちは手をつないだまま、\n海沿いの道を歩き続けた。');","KWA();","EEN('NULL');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
