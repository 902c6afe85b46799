local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_sup.png","chara/qk_02_f5_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、教えてくれ。君は、どうしたい？');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんが出てけって言うなら、俺た\nちは出ていく。決めるのは家主さんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私は……どうしたいんだろう)');","KWA();","IFA('1','1','1');","IFN('移ってもらえたら助かる','ここにいてほしい','みんな一緒がいいかも');","IFT('label7','label8','label9');","IFS();","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
