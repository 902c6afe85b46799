local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('夏の朝に咲く花で――');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('朝顔、ですか？');","KWA();","NAM('$OWNER');","NAR('二人で同時に顔を上げようとして、距離が一\n気に縮まる。');","KWA();","EEN('label19');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
