local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……存じております。ですが、鳴りやまぬの\nで、つい踏み込んでしまいました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(耳まで真っ赤……。タムリゼルさんが、こ\nの部屋に入るなんて)');","KWA();","NAM('タムリゼル');","MES('失礼は詫びます。ただ、寝言で私の名を呼ん\nでおられた。どのような夢を？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……。なんて答えればいいの)');","KWA();","IFA('1','1','1');","IFN('桜の夢です','内緒です','‥‥‥‥');","IFT('label2','label4','label6');","IFS();","EEN('NULL');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
