local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_guard_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('警察官');","MES('ええ。ついさっきまで、この辺りの住宅街を\n駆け回っていたそうで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんたちのことだ……！)');","KWA();","NAM('警察官');","MES('ずいぶん慌てていらっしゃいますね。何かご\n存じなんじゃありませんか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ええと、それは……。');","KWA();","IFA('1','1','1');","IFN('何も見ていない','撮影だと答える','そんなのありえない');","IFT('label3','label4','label5');","IFS();","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
