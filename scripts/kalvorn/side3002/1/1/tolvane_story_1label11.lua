local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……まだ、夜ですよね……？');","KWA();","NAM('カルヴォルン');","MES('日はとうに昇っておる。寝ぼけるのも大概に\nせよ。');","KWA();","NAM('$OWNER');","NAR('布団からのぞいた$FIRSTNAMEの目は、半分も開\nいていなかった。');","KWA();","EEN('label12');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
