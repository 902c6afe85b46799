local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('はい。これで、髪を拭いて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。……あれ、どこかへ\n出かけるんですか？');","KWA();","NAM('オルラヴィン');","MES('タムリゼルが図書館から戻らないんだ。迎え\nに行ってくるよ。');","KWA();","NAM('オルラヴィン');","MES('カルヴォルンも、出資者のところから帰れな\nいと連絡があった。');","KWA();","EEN('label8');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
