local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('剣の稽古で、僕もよく擦り傷を作ったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんも、ですか？');","KWA();","NAM('オルラヴィン');","MES('うん。手当ては、いつも自分でしていたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('自分で……。');","KWA();","NAM('$OWNER');","NAR('一瞬、オルラヴィンさんの横顔が遠いどこか\nを見ているように思えた。');","KWA();","NAM('オルラヴィン');","MES('だから、こういうのは得意でね。ほら、きれ\nいになった。');","KWA();","EEN('label9');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
