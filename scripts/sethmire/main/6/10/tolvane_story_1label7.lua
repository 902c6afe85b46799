local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら。言ってみろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('怖かったのは、セスマイアさんがどこか遠く\nへ行っちゃいそうだったからです。');","KWA();","NAM('セスマイア');","MES('遠くへ……？');","KWA();","NAM('$OWNER');","NAR('雷鳴が、低く響いた。');","KWA();","NAM('セスマイア');","MES('……そうか。そういうことだったのか。');","KWA();","EEN('label8');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
