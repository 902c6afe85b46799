local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f3_up.png"],"sounds":["sound/qk_02_04_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('おあいこじゃ、つまんねえな。礼なら、口づ\nけのひとつでももらっとくか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('く、口づけ！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また、そういうことを……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('朝からそういう冗談は、やめてください！');","KWA();","STO('0');","EEN('label16');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
