local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('はは……。なんだよ、それ。ゆうべ、木の上\nで悩んで損した。');","KWA();","NAM('セスマイア');","MES('仲直り、してくれるか？');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、照れくさそうに小指を差\nし出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。約束です。');","KWA();","EEN('NULL');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
