local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('服と散髪を済ませて、帰るところなんだ。君\nに伝えておきたいことがあってね。');","KWA();","NAM('榊');","MES('セスマイアのことだよ。あいつ、髪を切り終\nえたとたんに泣き出してさ。');","KWA();","NAM('榊');","MES('だから、$LASTNAMEさんも、そっとしておいて\nやってほしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんが、泣いた……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの、いつも笑っているセスマイアさんが)');","KWA();","EEN('label9');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
