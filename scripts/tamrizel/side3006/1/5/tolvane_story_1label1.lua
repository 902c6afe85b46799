local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……できました。');","KWA();","NAM('$OWNER');","NAR('手鏡を渡されて、おそるおそるのぞき込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わあ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(きれいに編み込まれてる。紺色の髪紐も、\nかわいい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごいです、タムリゼルさん！');","KWA();","EEN('label2');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
