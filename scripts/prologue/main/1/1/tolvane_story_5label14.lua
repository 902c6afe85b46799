local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_d_01aes_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('暗闇の中に、大きな人影が立っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(人……。どうして、うちのお風呂に……)');","KWA();","EEN('label15');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
