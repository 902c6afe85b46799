local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('皆が、あなたのお帰りをお待ちしておりまし\nた。これから、集まりを開きます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('集まり、ですか？');","KWA();","EEN('label6');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
