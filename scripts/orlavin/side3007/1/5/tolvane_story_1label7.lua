local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAME。君は、三色の中でどれがい\nちばん好き？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いちばん好きな色、かあ)');","KWA();","IFA('1','1','1');","IFN('桃色です','緑色です','みんな好き');","IFT('label8','label10','label13');","IFS();","EEN('NULL');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
