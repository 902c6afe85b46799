local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('聞いてください。記事が一位になって、編集\n長が異動を推薦してくれるって！');","KWA();","NAM('タムリゼル');","MES('それは……まことに、ようございました。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは目を細めて、自分のことの\nようにうなずいてくれた。');","KWA();","EEN('label7');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
