local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よっ……と！');","KWA();","NAM('$OWNER');","NAR('伸ばされた腕が、私の体をしっかりと抱きと\nめる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(受け止めて、もらえた……)');","KWA();","EEN('label7');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
