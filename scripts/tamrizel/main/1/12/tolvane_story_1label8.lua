local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('その刃物の扱い……意外と手慣れておいでで\nすね。');","KWA();","NAM('タムリゼル');","MES('包丁も、よく研がれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一人暮らしが長いので、料理くらいはできる\nんです。');","KWA();","EEN('label9');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
