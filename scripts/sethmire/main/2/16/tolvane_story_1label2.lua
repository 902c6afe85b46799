local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('決まってるだろ。君を迎えに来たんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('迎えに……？\u3000でも、帰る時間なんて教えて\nませんよね。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは照れくさそうに、上着の襟\nを指でつまんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まさか、ずっと駅で待ってたんですか？');","KWA();","NAM('セスマイア');","MES('駅の前は人が多くて落ち着かなくてさ。この\n道の木の上で待ってた。');","KWA();","NAM('セスマイア');","MES('高いところからなら、君が帰ってくるのがよ\nく見えるだろ。');","KWA();","NAM('セスマイア');","MES('昔から、見張りは俺の役目だったんだ。');","KWA();","EEN('label3');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
