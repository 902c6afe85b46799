local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ああ、$FIRSTNAME。そんなに息を切らして、ど\nうしたの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうしたの、じゃありません。急にいなくな\nるから、探したんですよ。');","KWA();","NAM('オルラヴィン');","MES('ごめんね。店の窓から、この坂が見えたもの\nだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('坂が……ですか？');","KWA();","NAM('オルラヴィン');","MES('ここからなら、この町がよく見えると思った\nんだ。');","KWA();","EEN('label5');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
