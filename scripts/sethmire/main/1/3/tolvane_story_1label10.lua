local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に大丈夫かな……。あの四人だけで留\n守番なんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰ったら家がめちゃくちゃ、なんてことに\nならないといいけど)');","KWA();","NAM('$OWNER');","NAR('門を出たところで、庭から馬のいななきが聞\nこえた気がして、私は足を速めた。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
