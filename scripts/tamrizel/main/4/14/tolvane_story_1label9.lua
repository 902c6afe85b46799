local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたに言われると、そのような気がしてく\nるから不思議です。');","KWA();","NAM('タムリゼル');","MES('殿にも、昔よく言われました。お前は根を詰\nめすぎる、と。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お殿様にも？');","KWA();","NAM('タムリゼル');","MES('ええ。……では、一杯だけ、付き合っていた\nだけますか。');","KWA();","EEN('label10');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
