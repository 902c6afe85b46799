local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺だって、あの時の自分は怖え。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違うんです。聞いてください。');","KWA();","EEN('label6');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
