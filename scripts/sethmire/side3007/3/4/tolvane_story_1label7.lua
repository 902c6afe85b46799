local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('君とずっと一緒に、こうしていられますよう\nにって。');","KWA();","NAM('$OWNER');","NAR('まっすぐな目に射抜かれて、息をするのも忘\nれてしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それ……私の願いごとと、同じです。');","KWA();","NAM('セスマイア');","MES('花より団子より、酒より……この時代の何よ\nりも、俺は君がいちばん好きだ。');","KWA();","EEN('label8');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
