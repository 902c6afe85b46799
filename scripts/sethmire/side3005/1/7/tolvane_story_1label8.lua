local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('戦で勝ったときより、ずっと嬉しいかもしれ\nねえな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなに得意そうに笑って)');","KWA();","NAM('$OWNER');","NAR('その顔を見ていたら、私まで嬉しくなってし\nまった。');","KWA();","NAM('セスマイア');","MES('最初の日の焦げた鍋が、嘘みてえだな。');","KWA();","EEN('label9');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
