local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家主ともあろう者が、このざまか。');","KWA();","NAM('カルヴォルン');","MES('皆にも見せてやりたいものだ。');","KWA();","NAM('$OWNER');","NAR('からかってやっても、$FIRSTNAMEから返ってく\nるのは寝息ばかりだった。');","KWA();","EEN('label17');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
