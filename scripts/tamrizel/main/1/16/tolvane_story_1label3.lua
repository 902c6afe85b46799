local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('見知った地名があります。……我らの城の、\nすぐ近くです。');","KWA();","NAM('$OWNER');","NAR('紙の上を追っていた指は、その箇所から動か\nなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お城のこと、何か書いてあったのかな)');","KWA();","EEN('label4');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
