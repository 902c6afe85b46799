local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('遅いぞ、$FIRSTNAME。主役が来ねば、宴が始ま\nらんではないか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('宴って……今日、何かのお祝いでしたっけ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(卓袱台の上に、ごちそうとケーキが並んで\nる)');","KWA();","EEN('label7');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
