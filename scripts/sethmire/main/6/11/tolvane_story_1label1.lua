local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ。仲直りの印に、何かしようぜ。');","KWA();","NAM('セスマイア');","MES('このまま座ってるだけじゃ、なんか落ち着か\nねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何をしましょうか？');","KWA();","IFA('1','1','1');","IFN('笑ってください','窓を開けましょう','仲直りの印に');","IFT('label2','label3','label5');","IFS();","EEN('NULL');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
