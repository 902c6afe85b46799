local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、来年も団子を作ろうね。今度は、\nよもぎも摘みに行こう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。祖母に教わった場所、ちゃんと覚えて\nます。');","KWA();","NAM('オルラヴィン');","MES('約束だよ。');","KWA();","NAM('$OWNER');","NAR('差し出された小指に、私もそっと自分の小指\nを絡めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('約束です。');","KWA();","EEN('label13');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
