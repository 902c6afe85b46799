local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('一人で抱え込むのは、おやめなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、皆さんが頑張ってる時に、私の愚痴な\nんて。');","KWA();","NAM('タムリゼル');","MES('愚痴で構いません。胸にしまい込むよりは、\nずっとよい。');","KWA();","EEN('label3');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
