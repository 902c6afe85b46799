local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、そういうことだ。我らは引き続き\nこの家に厄介になる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、はい……。');","KWA();","NAM('カルヴォルン');","MES('飯の支度も、湯の用意も、これまでどおりお\n前に任せる。励めよ、家主。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これまでどおり……五人分のごはんと、お\n風呂と、お洗濯……)');","KWA();","NAM('カルヴォルン');","MES('不服か？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ。謹んで、お世話いたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんのお話、ちょっと惜しかったかも)');","KWA();","EEN('label15');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
