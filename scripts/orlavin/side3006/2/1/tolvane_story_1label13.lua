local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ドーン！\u3000と、家の中で大きな音が響いた。');","KWA();","NAM('セスマイア');","MES('うわあっ！\u3000やべえ、焦げた！\u3000おい、誰か\n水持ってこい！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、今の音は何ですか！？');","KWA();","EEN('NULL');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
