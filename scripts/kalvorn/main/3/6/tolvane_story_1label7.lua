local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('そういえば、例のコラムはどうなった？\u3000あ\nの日は、遅くまで書いてたんだろう。');","KWA();","NAM('榊');","MES('君のところの編集長は、ああ見えて原稿だけ\nはきっちり読む人だから。');","KWA();","NAM('榊');","MES('……っと、噂をすれば、かな。');","KWA();","NAM('$OWNER');","NAR('榊さんの視線を追って振り返ると、店の入り\n口に、見覚えのある人影があった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘……編集長！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、こんなところに……)');","KWA();","EEN('label8');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
