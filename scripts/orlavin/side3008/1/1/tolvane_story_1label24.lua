local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ありがとう。大切にするよ。');","KWA();","NAM('オルラヴィン');","MES('君の「笑顔」を、毎朝一番に眺めることにし\nよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸の奥が、じんわりと温かい)');","KWA();","EEN('label25');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
