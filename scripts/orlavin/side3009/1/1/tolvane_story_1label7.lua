local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('お詫びに、ここからは僕が運ぶよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('全部で五枚もあるんですよ？');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは私の腕から布団を取り上\nげると、ひょいと肩に担いだ。');","KWA();","NAM('オルラヴィン');","MES('これくらい、城で着ていた鎧に比べたら軽い\nものさ。');","KWA();","EEN('label8');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
