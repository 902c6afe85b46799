local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……む。あちらの賑わいは何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれは屋台ですね。お花見の時期は、土手の\n下にたくさん出るんですよ。');","KWA();","NAM('カルヴォルン');","MES('屋台とな。香ばしい餅の匂いもするようだ。\n見物してまいるか。');","KWA();","EEN('NULL');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
