local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct219.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME、そこからでいい。聞いてくれ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは枝に腰かけたまま、こちら\nを見ようとしなかった。');","KWA();","NAM('$OWNER');","NAR('夕方の風が、庭の木の葉をさわさわと揺らし\nていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(降りてきてほしい。ちゃんと、顔を見て謝\nりたいのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの手を拒んだのは、私だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、どんな顔をすればいいの)');","KWA();","IFA('1','1','1');","IFN('降りてきて','ゆうべはごめんなさい','黙って聞いています');","IFT('label2','label4','label8');","IFS();","EEN('NULL');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
