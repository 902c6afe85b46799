local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('守るべき方を守る。それが、家臣たる者の務\nめです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('家臣……。お殿様に仕える人、ですよね。');","KWA();","EEN('label4');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
