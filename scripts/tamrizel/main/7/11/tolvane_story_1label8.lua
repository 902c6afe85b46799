local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f9a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('手のひらに残された組紐は、まだあの人の温\nもりを帯びていた。');","KWA();","NAM('タムリゼル');","MES('私の代わりに、あなたをお守りするように。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなの、泣かずにいられるわけがない)');","KWA();","EEN('NULL');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
