local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('こういうことは、俺一人で考えても埒が明か\nない。あいつらにも話さないと。');","KWA();","NAM('セスマイア');","MES('カルヴォルンは頭が固いけど、タムリゼルな\nら何か知恵を出すだろうし。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さんに、今の話をするんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんは、怒り出しそう……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんは、むしろ面白がりそう\nだけど)');","KWA();","EEN('label6');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
