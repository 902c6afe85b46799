local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それって……。');","KWA();","NAM('タムリゼル');","MES('あなたは、この世で我らを迎え入れた、この\n家の主です。');","KWA();","NAM('タムリゼル');","MES('ならば、あなたをお守りするのが、今の私の\n務めでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、そんなに立派な主じゃありませんよ。');","KWA();","NAM('タムリゼル');","MES('立派かどうかは、私が決めることです。');","KWA();","EEN('NULL');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
