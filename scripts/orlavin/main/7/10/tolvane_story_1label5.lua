local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg","chara/qk_03ac_lg_m.png","chara/qk_03_f4a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('最後に、オルラヴィンさんが立ち止まった。');","KWA();","NAM('$OWNER');","NAR('降りしきる雨の向こうで、まっすぐに私の窓\nを見上げている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん……！)');","KWA();","NAM('$OWNER');","NAR('あの人の唇が、何かを告げるように動く。');","KWA();","EEN('label6');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
